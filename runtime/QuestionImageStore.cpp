#include "QuestionImageStore.h"

void CQuestionImageStore::AddImage(std::unique_ptr<CDBImage> image)
{
    image->m_strName = CDBImage::LowerName(image->m_strName);
    m_mapImages[image->m_strName] = image.get();
    m_arImages.push_back(std::move(image));
}

QImage CQuestionImageStore::FindImage(const std::string& name) const
{
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    return found == m_mapImages.end() ? QImage() : found->second->m_hBitmap;
}

void CQuestionImageStore::FreeImages()
{
    m_mapImages.clear();
    m_arImages.clear();
}
