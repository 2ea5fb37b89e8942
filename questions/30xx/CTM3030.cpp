// Question 3030: save as a template named "百合花" (the steps are in SaveAsTemplate.h).
#include "QuestionFactory.h"
#include "SaveAsTemplate.h"

namespace {
constexpr SaveAsTexts kTexts { "chapter.pptx", "百合花" };
}  // namespace

class CTM3030 : public CSaveAsTemplateQuestion<kTexts> {};

REGISTER_QUESTION(CTM3030, 3030)
