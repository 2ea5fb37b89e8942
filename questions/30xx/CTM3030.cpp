// Question 3030: save as a template named "百合花" (the steps are in SaveAsTemplate.h).
#include "QuestionFactory.h"
#include "SaveAsTemplate.h"

namespace q3030 {
// The template type the learner chose before gives the preset name its extension.
inline constexpr SaveAsTexts kTexts { "chapter.potx", "百合花" };
}  // namespace q3030

class CTM3030 : public CSaveAsTemplateQuestion<q3030::kTexts> {};

REGISTER_QUESTION(CTM3030, 3030)
