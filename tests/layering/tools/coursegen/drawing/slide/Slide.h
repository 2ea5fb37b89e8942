#pragma once
// A header of a higher drawing room.
