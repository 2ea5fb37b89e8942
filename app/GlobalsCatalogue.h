#pragma once
// Lifetime of the course catalogue held in g_arrKM and g_arrTM.

// Frees the question records first, then the subject trees, and empties both lists and the current
// subject. The catalogue can then be read again.
void FreeCatalogue();
