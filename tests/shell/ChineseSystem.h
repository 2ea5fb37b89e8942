#pragma once
// The language a Chinese system reports (simplified Chinese, PRC), for the main window's language check: the
// tests put it in place of both the system language and the user's locale.

inline int chineseLanguageId()
{
    return 2052;
}
