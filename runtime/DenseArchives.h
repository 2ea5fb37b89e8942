#pragma once
// The archives of the pictures drawn for dense screens: twins of the ordinary archives under "dat/2x/" (a
// question's "dat/2x/tmdb/<n>.dat", the shared "dat/2x/common/<folder>.dat"), holding the same pictures under
// the same names at twice the pixels each way, and nothing else. They are read only where the screen shows
// dense pictures (platform::screenPictureScale), after the ordinary archive, whose pictures they twin; a twin
// archive missing or damaged leaves the ordinary pictures showing, with a line in the trace.
#include <string>

class CQuestionImageStore;
class CSharedImageStore;

namespace runtime {

inline constexpr const char* kDenseTwinFolder = "dat/2x/";

bool WantsDensePictures();

// The twin of the archive at `relative` in the application folder ("dat/tmdb/3001.dat": "dat/2x/tmdb/3001.dat"),
// resolved.
std::string DenseTwinPath(const std::string& relative);

// Reads the twin archive at `path` and gives its pictures to the store as the dense twins of its own; false
// (and the store as it was) when the archive is missing or cannot be read whole.
bool ReadDenseTwins(const std::string& path, CQuestionImageStore& store);
bool ReadDenseTwins(const std::string& path, CSharedImageStore& store);

}  // namespace runtime
