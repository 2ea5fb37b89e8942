#pragma once
// A header of a higher room of the course build.
