// Question 3021: save as a template named "铁塔" (the steps are in SaveAsTemplate.h).
#include "QuestionFactory.h"
#include "SaveAsTemplate.h"

namespace {
constexpr SaveAsTexts kTexts { "演示文稿 1.potx", "铁塔" };
}  // namespace

class CTM3021 : public CSaveAsTemplateQuestion<kTexts> {};

REGISTER_QUESTION(CTM3021, 3021)
