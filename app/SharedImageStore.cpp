/*
 * Holds encoded pictures under lower-case names and decodes them on request, preferring a denser
 * twin where one fits. m_arRawImages owns the records, and both maps point into it. Ordinary
 * pictures must be added before AdoptDenseTwins runs, since a twin is taken only for a key already
 * present. PrepareSharedImages can decode a batch ahead of time, so that later GetSharedImage
 * calls find the pictures among the recent ones that CDBImage keeps.
 */
#include "SharedImageStore.h"

#include "Globals.h"
#include "PictureScale.h"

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
    // Records are held by pointer so that their addresses, which the maps store, survive growth of
    // the vector.
    m_arRawImages.push_back(std::make_unique<CDBImage>(lowerKey, std::move(bytes)));
    // A repeated key points to the newest record; the earlier one stays owned, so pointers to it
    // remain valid until FreeRawImages.
    m_mapRawImages[lowerKey] = m_arRawImages.back().get();
}

std::size_t CSharedImageStore::AdoptDenseTwins(CSharedImageStore& dense)
{
    std::size_t adopted = 0;
    for (std::unique_ptr<CDBImage>& record : dense.m_arRawImages) {
        // Only the latest record of a key: an earlier one of the same key was re-pointed past.
        const auto latest = dense.m_mapRawImages.find(record->m_strName);
        if (latest == dense.m_mapRawImages.end() || latest->second != record.get() ||
            !m_mapRawImages.contains(record->m_strName))
            continue;
        m_mapDenseImages[record->m_strName] = record.get();
        // Moving the unique_ptr changes the owner but not the record's address, so the pointer
        // just mapped stays right.
        m_arRawImages.push_back(std::move(record));
        ++adopted;
    }
    // Drops the records not adopted, and with them the dense store's map, which still points at
    // records now owned here.
    dense.FreeRawImages();
    return adopted;
}

QImage CSharedImageStore::DenseTwinOf(const std::string& lowerKey, const CDBImage& ordinary)
{
    const auto twin = m_mapDenseImages.find(lowerKey);
    if (twin == m_mapDenseImages.end())
        return {};
    QImage picture = CDBImage::DecodeShared(twin->second->m_hData);
    // The twin must occupy the same space as the ordinary picture: for one of 100 by 50, its
    // logical size must be 100 by 50 too.
    if (!picture.isNull() && platform::logicalSize(picture) == CDBImage::PictureSizeFromMarkers(ordinary.m_hData))
        return picture;
    Globals::WriteLog(("dat/2x: " + lowerKey + " 的 2x 图片无法显示，改用 1x 图片").c_str());
    // Forgetting the twin means the failure is logged once, and ShownRecord gives the ordinary
    // record from then on.
    m_mapDenseImages.erase(twin);
    return {};
}

// Picks the record by the maps alone, without decoding, so a twin that has not been tried yet is
// returned as it is.
const CDBImage* CSharedImageStore::ShownRecord(const std::string& lowerKey) const
{
    if (const auto twin = m_mapDenseImages.find(lowerKey); twin != m_mapDenseImages.end())
        return twin->second;
    const auto found = m_mapRawImages.find(lowerKey);
    return found == m_mapRawImages.end() ? nullptr : found->second;
}

QImage CSharedImageStore::GetSharedImage(const std::string& key)
{
    const std::string lowerKey = CDBImage::LowerName(key);
    auto found = m_mapRawImages.find(lowerKey);
    QImage picture;
    if (found != m_mapRawImages.end()) {
        picture = DenseTwinOf(lowerKey, *found->second);
        if (picture.isNull())
            picture = CDBImage::DecodeShared(found->second->m_hData);
    }
    if (picture.isNull()) {
        // Covers both an unknown key and a picture that does not decode. This hook gets the key as
        // asked for, while the found hook gets the stored lower-case name.
        if (s_pfnOnMissingImage)
            s_pfnOnMissingImage(key);
        return {};
    }
    if (s_pfnOnFoundImage)
        s_pfnOnFoundImage(found->second->m_strName);
    // Each successful call adds an entry, even for a repeated key, and it stays until
    // FreeDecodedImages.
    m_arDecodedImages.push_back(std::make_unique<CDBImage>(found->second->m_strName, picture));
    return picture;
}

std::vector<QByteArray> CSharedImageStore::EncodedImages(const std::vector<std::string>& keys) const
{
    std::vector<QByteArray> encoded;
    encoded.reserve(keys.size());
    // Unknown keys are skipped, so the result can be shorter than keys and its positions need not
    // match.
    for (const std::string& key : keys)
        if (const CDBImage* shown = ShownRecord(CDBImage::LowerName(key)))
            encoded.push_back(shown->m_hData);
    return encoded;
}

namespace {

// Fewer pictures are decoded on the spot: handing them out costs more than it saves.
constexpr std::size_t kPicturesWorthHelpers = 16;

QThreadPool& pictureHelpers()
{
    static QThreadPool pool;
    static const bool sized = [] {
        // One thread is left for the caller, which decodes as well: 8 processors give 3 helpers, 2
        // give 1, and a single one still gives 1.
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
    // The collected pointers lead into the stored records, so the store must not change until the
    // helpers are done.
    for (const std::string& key : keys)
        if (const CDBImage* shown = ShownRecord(CDBImage::LowerName(key));
            shown && !CDBImage::HasRecentSharedPicture(shown->m_hData))
            pending.push_back(&shown->m_hData);
    if (pending.size() < kPicturesWorthHelpers)
        return;
    // The helpers and this thread take the pictures in turn from one counter; the recent shared pictures
    // keep what each decodes, under their own lock.
    std::atomic<std::size_t> next { 0 };
    auto decodeInTurn = [&] {
        // The atomic increment gives each index to exactly one thread, and a thread stops when its
        // index passes the end.
        for (std::size_t i = next++; i < pending.size(); i = next++)
            (void)CDBImage::DecodeShared(*pending[i]);
    };
    QThreadPool& helpers = pictureHelpers();
    const int helperCount = helpers.maxThreadCount();
    // Counts one finish per helper task, including a task that starts late and finds no picture
    // left.
    std::latch done(helperCount);
    for (int h = 0; h < helperCount; ++h)
        helpers.start([&] {
            decodeInTurn();
            done.count_down();
        });
    decodeInTurn();
    // The tasks use next, pending and done by reference, so returning before all have counted down
    // would leave them with dead locals.
    done.wait();
}

void CSharedImageStore::FreeDecodedImages()
{
    m_arDecodedImages.clear();
}

void CSharedImageStore::FreeRawImages()
{
    // The maps go before the records they point to, so neither is left with dangling pointers.
    m_mapDenseImages.clear();
    m_mapRawImages.clear();
    m_arRawImages.clear();
}
