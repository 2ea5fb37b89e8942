#include "QuestionImageStore.h"

namespace {

bool waitsForDecoding(const CDBImage& record)
{
    return record.m_hBitmap.isNull() && !record.m_hData.isEmpty();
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
    CDBImage& record = *found->second;
    m_decoded.wait(lock, [&] { return !m_inProgress.contains(&record); });
    if (waitsForDecoding(record))
        DecodeRecord(record, lock);
    return record.m_hBitmap;
}

QSize CQuestionImageStore::ImageSize(const std::string& name) const
{
    std::lock_guard guard(m_lock);
    auto found = m_mapImages.find(CDBImage::LowerName(name));
    if (found == m_mapImages.end())
        return {};
    const CDBImage& record = *found->second;
    // While the worker decodes it the bytes are still there, and its header gives the same size.
    return record.m_hBitmap.isNull() ? CDBImage::PictureSize(record.m_hData) : record.m_hBitmap.size();
}

void CQuestionImageStore::DecodeAhead()
{
    if (m_worker.joinable())
        return;
    m_stop = false;
    m_worker = std::thread([this] { DecodeRemaining(); });
}

void CQuestionImageStore::DecodeRemaining()
{
    std::unique_lock lock(m_lock);
    // Records are only added before the worker starts or under the lock; the index survives the vector
    // growing, and each record stays where it is until FreeImages, which stops this loop first.
    for (std::size_t i = 0; i < m_arImages.size() && !m_stop; ++i) {
        CDBImage& record = *m_arImages[i];
        if (waitsForDecoding(record) && !m_inProgress.contains(&record))
            DecodeRecord(record, lock);
    }
}

bool CQuestionImageStore::DecodedAll() const
{
    std::lock_guard guard(m_lock);
    for (const auto& record : m_arImages)
        if (waitsForDecoding(*record))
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
    m_mapImages.clear();
    m_arImages.clear();
}
