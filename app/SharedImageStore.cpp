#include "SharedImageStore.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>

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
    if (s_pfnOnFoundImage)
        s_pfnOnFoundImage(found->second->m_strName);
    m_arDecodedImages.push_back(std::make_unique<CDBImage>(found->second->m_strName, picture));
    return picture;
}

std::vector<QByteArray> CSharedImageStore::EncodedImages(const std::vector<std::string>& keys) const
{
    std::vector<QByteArray> encoded;
    encoded.reserve(keys.size());
    for (const std::string& key : keys)
        if (const auto found = m_mapRawImages.find(CDBImage::LowerName(key)); found != m_mapRawImages.end())
            encoded.push_back(found->second->m_hData);
    return encoded;
}

namespace {

// Fewer pictures are decoded on the spot: handing them out costs more than it saves.
constexpr std::size_t kPicturesWorthHelpers = 16;

QThreadPool& pictureHelpers()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
        return true;
    }();
    (void)sized;
    return pool;
}

}  // namespace

void CSharedImageStore::PrepareSharedImages(const std::vector<std::string>& keys)
{
    // Those decoded already are only kept from being let go first: a panel built again, or one that shares
    // its pictures with panels built before, would wake the helpers for nothing.
    std::vector<const QByteArray*> pending;
    for (const std::string& key : keys)
        if (auto found = m_mapRawImages.find(CDBImage::LowerName(key));
            found != m_mapRawImages.end() && !CDBImage::HasRecentSharedPicture(found->second->m_hData))
            pending.push_back(&found->second->m_hData);
    if (pending.size() < kPicturesWorthHelpers)
        return;
    // The helpers and this thread take the pictures in turn from one counter; the recent shared pictures
    // keep what each decodes, under their own lock.
    std::atomic<std::size_t> next { 0 };
    auto decodeInTurn = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++)
            (void)CDBImage::DecodeShared(*pending[i]);
    };
    QThreadPool& helpers = pictureHelpers();
    const int helperCount = helpers.maxThreadCount();
    std::latch done(helperCount);
    for (int h = 0; h < helperCount; ++h)
        helpers.start([&] {
            decodeInTurn();
            done.count_down();
        });
    decodeInTurn();
    done.wait();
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
