#include "QuestionImageStore.h"

void CQuestionImageStore::AddImage(std::unique_ptr<CDBImage> image)
{
    image->m_strName = CDBImage::LowerName(image->m_strName);
    m_mapImages[image->m_strName] = image.get();
    m_arImages.push_back(std::move(image));
}

QImage CQuestionImageStore::FindImage(const std::string& name)
{
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    if (found == m_mapImages.end())
        return {};
    CDBImage& record = *found->second;
    if (record.m_hBitmap.isNull() && !record.m_hData.isEmpty()) {
        record.m_hBitmap = CDBImage::Decode(record.m_hData);
        record.m_hData.clear();  // decoded or not, it is not tried again
    }
    return record.m_hBitmap;
}

QSize CQuestionImageStore::ImageSize(const std::string& name) const
{
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    if (found == m_mapImages.end())
        return {};
    const CDBImage& record = *found->second;
    return record.m_hBitmap.isNull() ? CDBImage::PictureSize(record.m_hData) : record.m_hBitmap.size();
}

void CQuestionImageStore::FreeImages()
{
    m_mapImages.clear();
    m_arImages.clear();
}
