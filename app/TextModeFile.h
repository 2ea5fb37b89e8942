#pragma once
// The GBK text files of the course and the study records, read and written as text: CR LF on disk, LF in
// memory, since the files' lines end in CR LF.
#include <string>
#include <vector>

namespace textfile {

// Longest piece one line read returns; a longer line arrives as several pieces, each handled as a line.
constexpr std::size_t kMaxPiece = 1022;

// Largest file read: the catalogue and the record files are a few hundred kilobytes at most, and a file
// beyond this is damaged or not ours; it is refused before any memory is taken for it.
constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;

// The file's lines as GBK bytes, each piece at most kMaxPiece bytes and ending with its LF when it has
// one. False when the file cannot be read or is larger than kMaxFileBytes.
bool readPieces(const std::string& path, std::vector<std::string>& pieces);

// Rewrites the whole file from UTF-8 lines, each converted to GBK and ended with CR LF. The new content
// replaces the old in one step: a failure (disk full, crash) leaves the previous file as it was.
bool writeLines(const std::string& path, const std::vector<std::string>& utf8Lines);

}  // namespace textfile
