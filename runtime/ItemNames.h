#pragma once
// The names of the simulated programs' items: what the program's tip says when the pointer rests on a
// ribbon item, a gallery cell or a swatch. The course build writes them beside the shared archives
// ("dat/names.txt"), since the pictures carry their names only as drawn pixels:
//
//     Pelorin item names 1
//     menu_ppt07main\btn_03_01_0101<TAB>Office 主题
//
// one item a line, keyed by its pictures' folder and stem as CButtonST::PictureStem gives them, compared
// without regard to case as the picture store compares names.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace runtime {

class ItemNames {
public:
    static constexpr std::string_view kHeader = "Pelorin item names 1";
    static constexpr const char* kFile = "dat/names.txt";
    // A names file larger than this is no table the course build wrote.
    static constexpr std::size_t kMaxFileBytes = 8u << 20;

    // The table a file's bytes hold. A file that does not start with the header gives no names (a learner
    // sees no tips rather than wrong ones); a line without a key, a tab and a name is passed over.
    static ItemNames parse(std::string_view text);
    // The installation's table (Globals::AppFilePath(kFile)); an unreadable or missing file gives none.
    static ItemNames load(const std::string& path);

    void add(std::string_view stem, std::string name);
    // The item's name, or null.
    const std::string* find(std::string_view stem) const;
    bool empty() const { return m_names.empty(); }
    std::size_t size() const { return m_names.size(); }

private:
    std::unordered_map<std::string, std::string> m_names;  // lower-case stem → name
};

}  // namespace runtime
