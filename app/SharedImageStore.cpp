#include "SharedImageStore.h"

CSharedImageStore::~CSharedImageStore()
{
    FreeRawImages();
    FreeDecodedImages();
}

void CSharedImageStore::AddRawImage(const std::string& key, QByteArray bytes)
{
    std::string lowerKey = CDBImage::LowerName(key);
    m_arRawImages.push_back(std::make_unique<CDBImage>(lowerKey, std::move(bytes)));
    m_mapRawImages[lowerKey] = m_arRawImages.back().get();
}

QImage CSharedImageStore::GetSharedImage(const std::string& key)
{
    auto found = m_mapRawImages.find(CDBImage::LowerName(key));
    QImage picture = found == m_mapRawImages.end() ? QImage() : CDBImage::DecodeShared(found->second->m_hData);
    if (picture.isNull()) {
        if (s_pfnOnMissingImage)
            s_pfnOnMissingImage(key);
        return {};
    }
    m_arDecodedImages.push_back(std::make_unique<CDBImage>(found->second->m_strName, picture));
    return picture;
}

void CSharedImageStore::FreeDecodedImages()
{
    m_arDecodedImages.clear();
}

void CSharedImageStore::FreeRawImages()
{
    m_mapRawImages.clear();
    m_arRawImages.clear();
}
