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

QImage CSharedImageStore::Decoded(const CDBImage& raw)
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->raw == &raw) {
            m_cache.splice(m_cache.end(), m_cache, it);
            return it->picture;
        }
    }
    QImage picture = CDBImage::Decode(raw.m_hData);
    if (picture.isNull() || picture.sizeInBytes() > kDecodedCacheBytes)
        return picture;
    m_cache.push_back({ &raw, picture });
    m_nCachedBytes += picture.sizeInBytes();
    while (m_nCachedBytes > kDecodedCacheBytes) {
        m_nCachedBytes -= m_cache.front().picture.sizeInBytes();
        m_cache.pop_front();
    }
    return picture;
}

void CSharedImageStore::ClearCache()
{
    m_cache.clear();
    m_nCachedBytes = 0;
}

QImage CSharedImageStore::GetSharedImage(const std::string& key)
{
    auto found = m_mapRawImages.find(CDBImage::LowerName(key));
    QImage picture = found == m_mapRawImages.end() ? QImage() : Decoded(*found->second);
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
    ClearCache();
    m_mapRawImages.clear();
    m_arRawImages.clear();
}
