// Question 3021: save as a template named "铁塔" (the steps are in SaveAsTemplate.h).
#include "QuestionFactory.h"
#include "SaveAsTemplate.h"

namespace q3021 {
inline constexpr SaveAsTexts kTexts { "演示文稿 1.potx", "铁塔" };
}  // namespace q3021

class CTM3021 : public CSaveAsTemplateQuestion<q3021::kTexts> {};

REGISTER_QUESTION(CTM3021, 3021)
