/*
 * Converts between text files on disk and lines in memory. Reading loads the whole file, drops the
 * CR of each CR LF and cuts the text into pieces that stay GBK; writing takes UTF-8, so pieces
 * read here must be converted before they are passed back.
 */
#include "TextModeFile.h"

#include "Gbk.h"
#include "Paths.h"

namespace textfile {

namespace {

// A text-mode read turns each CR LF into LF; a lone CR stays.
std::string withoutCarriageReturns(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR directly before an LF goes: CR CR LF becomes CR LF.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(bytes[i]);
    }
    return text;
}

}  // namespace

bool readPieces(const std::string& path, std::vector<std::string>& pieces)
{
    std::string bytes;
    if (!paths::readWholeFile(path, bytes, kMaxFileBytes))
        return false;
    const std::string text = withoutCarriageReturns(bytes);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string::npos ? text.size() : end + 1;
        // The LF counts towards the limit: 2,000 bytes plus LF give pieces of 1,022 and 979. The
        // cut goes by bytes and can split a tagged field or a double-byte character.
        if (end - pos > kMaxPiece)
            end = pos + kMaxPiece;
        // Pieces are appended, so whatever the caller's vector already holds stays in front.
        pieces.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& utf8Lines)
{
    std::string bytes;
    for (const std::string& line : utf8Lines) {
        bytes += gbk::fromUtf8(line);
        bytes += "\r\n";
    }
    return paths::writeFileAtomically(path, bytes);
}

}  // namespace textfile
