#include "QuestionImageStore.h"

#include "Globals.h"
#include "PictureScale.h"

#include <algorithm>
#include <charconv>

namespace {

bool waitsForDecoding(const CDBImage& record)
{
    return record.m_hBitmap.isNull() && !record.m_hData.isEmpty();
}

QSize logicalSizeOf(const CDBImage& record)
{
    return record.m_hBitmap.isNull() ? CDBImage::PictureSize(record.m_hData) : platform::logicalSize(record.m_hBitmap);
}

}  // namespace

CQuestionImageStore::~CQuestionImageStore()
{
    StopDecodingAhead();
}

void CQuestionImageStore::AddImage(std::unique_ptr<CDBImage> image)
{
    image->m_strName = CDBImage::LowerName(image->m_strName);
    std::lock_guard guard(m_lock);
    m_mapImages[image->m_strName] = image.get();
    m_arImages.push_back(std::move(image));
}

std::size_t CQuestionImageStore::AdoptDenseTwins(CQuestionImageStore& dense)
{
    std::size_t adopted = 0;
    {
        std::lock_guard guard(m_lock);
        for (std::unique_ptr<CDBImage>& record : dense.m_arImages) {
            const auto latest = dense.m_mapImages.find(record->m_strName);
            if (latest == dense.m_mapImages.end() || latest->second != record.get() || !m_mapImages.contains(record->m_strName))
                continue;
            m_mapDenseImages[record->m_strName] = record.get();
            m_arDenseImages.push_back(std::move(record));
            ++adopted;
        }
    }
    dense.FreeImages();
    return adopted;
}

CDBImage& CQuestionImageStore::ShownRecord(CDBImage& record) const
{
    const auto twin = m_mapDenseImages.find(record.m_strName);
    if (twin == m_mapDenseImages.end())
        return record;
    const auto latest = m_mapImages.find(record.m_strName);
    return latest != m_mapImages.end() && latest->second == &record ? *twin->second : record;
}

bool CQuestionImageStore::KeepsTwin(CDBImage& twin, const CDBImage& ordinary)
{
    if (!twin.m_hBitmap.isNull() && platform::logicalSize(twin.m_hBitmap) == logicalSizeOf(ordinary))
        return true;
    Globals::WriteLog(("dat/2x: " + twin.m_strName + " 的 2x 图片无法显示，改用 1x 图片").c_str());
    twin.m_hBitmap = QImage();
    m_mapDenseImages.erase(twin.m_strName);
    return false;
}

void CQuestionImageStore::DecodeRecord(CDBImage& record, std::unique_lock<std::mutex>& lock)
{
    m_inProgress.insert(&record);
    const QByteArray bytes = record.m_hData;
    lock.unlock();
    QImage picture = CDBImage::Decode(bytes);
    lock.lock();
    record.m_hBitmap = std::move(picture);
    record.m_hData.clear();  // decoded or not, it is not tried again
    m_inProgress.erase(&record);
    m_decoded.notify_all();
}

QImage CQuestionImageStore::FindImage(const std::string& name)
{
    std::unique_lock lock(m_lock);
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    if (found == m_mapImages.end())
        return {};
    CDBImage& ordinary = *found->second;
    if (CDBImage& twin = ShownRecord(ordinary); &twin != &ordinary) {
        m_decoded.wait(lock, [&] { return !m_inProgress.contains(&twin); });
        if (waitsForDecoding(twin))
            DecodeRecord(twin, lock);
        // Looked at again: the worker may have let the twin go while this thread waited.
        if (&ShownRecord(ordinary) == &twin && KeepsTwin(twin, ordinary))
            return twin.m_hBitmap;
    }
    m_decoded.wait(lock, [&] { return !m_inProgress.contains(&ordinary); });
    if (waitsForDecoding(ordinary))
        DecodeRecord(ordinary, lock);
    return ordinary.m_hBitmap;
}

QSize CQuestionImageStore::ImageSize(const std::string& name) const
{
    std::lock_guard guard(m_lock);
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    if (found == m_mapImages.end())
        return {};
    // While the worker decodes it the bytes are still there, and its header gives the same size. A dense twin
    // shows at its ordinary picture's size or not at all.
    return logicalSizeOf(*found->second);
}

void CQuestionImageStore::DecodeAhead(std::vector<QByteArray> sharedAhead, std::vector<QByteArray> sharedNow)
{
    if (m_worker.joinable())
        return;
    m_stop = false;
    m_sharedAhead = std::move(sharedAhead);
    m_sharedNow = std::move(sharedNow);
    m_sharedLeft = !m_sharedAhead.empty() || !m_sharedNow.empty();
    m_worker = std::thread([this] { DecodeRemaining(); });
}

void CQuestionImageStore::DecodeRemaining()
{
    DecodeSharedNow();
    m_sharedNow.clear();
    {
        std::unique_lock lock(m_lock);
        // Records are only added before the worker starts or under the lock; the index survives the vector
        // growing, and each record stays where it is until FreeImages, which stops this loop first.
        for (std::size_t i = 0; i < m_arImages.size() && !m_stop; ++i) {
            CDBImage& ordinary = *m_arImages[i];
            CDBImage& record = ShownRecord(ordinary);
            if (waitsForDecoding(record) && !m_inProgress.contains(&record)) {
                DecodeRecord(record, lock);
                // A twin that does not show leaves its ordinary picture to decode now, not when it is shown.
                if (&record != &ordinary && &ShownRecord(ordinary) == &record && !KeepsTwin(record, ordinary) &&
                    waitsForDecoding(ordinary) && !m_inProgress.contains(&ordinary))
                    DecodeRecord(ordinary, lock);
            }
        }
    }
    for (std::size_t i = 0; i < m_sharedAhead.size() && !m_stop; ++i)
        (void)CDBImage::DecodeShared(m_sharedAhead[i]);
    m_sharedAhead.clear();
    m_sharedLeft = false;
}

void CQuestionImageStore::DecodeSharedNow()
{
    // The recent shared pictures skip those a frame has decoded meanwhile, and wait rather than decode
    // twice where a frame asks for the one another thread is on. The first frame's pictures are many where
    // it builds a ribbon or a menu, and it is being shown: a few threads take them in turn from the last.
    const std::size_t count = m_sharedNow.size();
    std::atomic<std::size_t> taken { 0 };
    auto decodeInTurn = [&] {
        for (std::size_t k = taken++; k < count && !m_stop; k = taken++)
            (void)CDBImage::DecodeShared(m_sharedNow[count - 1 - k]);
    };
    constexpr std::size_t kPicturesWorthHelpers = 16;
    const int helperCount = count < kPicturesWorthHelpers ? 0 : std::clamp(int(std::thread::hardware_concurrency()) - 2, 0, 2);
    std::vector<std::jthread> helpers;
    for (int h = 0; h < helperCount; ++h)
        helpers.emplace_back(decodeInTurn);
    decodeInTurn();
}

void CQuestionImageStore::ReadSharedPictureList(std::string_view text)
{
    std::lock_guard guard(m_lock);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        int frame = 0;
        const auto [past, failed] = std::from_chars(line.data(), line.data() + std::min(tab, line.size()), frame);
        if (tab == std::string_view::npos || failed != std::errc() || past != line.data() + tab || tab + 1 == line.size())
            continue;   // not a line of the list: left out, as a picture no frame names is
        m_sharedPictureList.emplace_back(frame, CDBImage::LowerName(std::string(line.substr(tab + 1))));
    }
}

std::vector<std::string> CQuestionImageStore::SharedPicturesOf(int first, int last) const
{
    std::lock_guard guard(m_lock);
    std::vector<std::pair<int, std::string>> later;
    for (const auto& named : m_sharedPictureList)
        if (named.first >= first && named.first <= last)
            later.push_back(named);
    std::stable_sort(later.begin(), later.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> keys;
    keys.reserve(later.size());
    for (auto& named : later)
        keys.push_back(std::move(named.second));
    return keys;
}

bool CQuestionImageStore::DecodedAll() const
{
    if (m_sharedLeft)
        return false;
    std::lock_guard guard(m_lock);
    for (const auto& record : m_arImages)
        if (waitsForDecoding(ShownRecord(*record)))
            return false;
    return true;
}

void CQuestionImageStore::StopDecodingAhead()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CQuestionImageStore::FreeImages()
{
    StopDecodingAhead();
    m_mapDenseImages.clear();
    m_arDenseImages.clear();
    m_mapImages.clear();
    m_arImages.clear();
    m_sharedPictureList.clear();
}
