#pragma once
// The contact line at the bottom of the home page. An installation may ship "contact.dat" in the
// application folder: a profile file enciphered with AES-128 (ECB). The first home page after it is
// installed deciphers it into "contact.ini" in the content folder, which then gives the line; without the
// data file the line comes from cfg.ini, or failing that from the built-in text.
#include <string>

namespace contact {

inline constexpr const char* kBuiltInContact = "全国专业技术人员计算机应用能力考试 PowerPoint 2007 模块辅导";
inline constexpr const char* kBuiltInSlogan =
    "全国职称计算机考试&nbsp;&nbsp;手把手教学，无师自通；全程演示，一气呵成；全真考试，胸有成竹；全程服务，轻松过关！";
inline constexpr std::size_t kKeyLength = 16;

// The 16-byte cipher key: cfg.ini's [Contact] Key when it holds exactly 16 single-byte characters, else the
// key this build was made with (the one the sample course's contact file is enciphered with). Never traced.
std::string CipherKey();
// The key this build was made with.
std::string BuildKey();

// The contact text for the home page, deciphering "contact.dat" first when its plain file is missing.
std::string ContactText();

// Deciphers `source` into `target` with `key`. The plain text goes to a temporary file beside the target
// and takes the target's name only when the whole file deciphered and reads as a contact profile (a
// Version section with a Contact key); otherwise the temporary file goes and an existing target stays.
bool DecipherContactFile(const std::string& source, const std::string& target, const std::string& key);

// Enciphers a profile text (UTF-8; stored as GBK like every profile file) for "contact.dat": blanks fill the
// last block, which the profile reader ignores.
std::string EncipherContactText(const std::string& profileText, const std::string& key);

}  // namespace contact
