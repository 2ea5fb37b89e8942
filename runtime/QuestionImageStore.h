#pragma once
// The images of the current question, kept until the question ends. They come in encoded, as the archive
// holds them. Opening a question decodes only what its first frame shows; the rest are decoded ahead on a
// worker thread, so a frame is usually ready before the learner reaches it, and a frame asked for before
// the worker got to it is decoded on the spot. From then on the picture is kept as a value.
#include "DBImage.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class CQuestionImageStore {
public:
    CQuestionImageStore() = default;
    virtual ~CQuestionImageStore();
    CQuestionImageStore(const CQuestionImageStore&) = delete;
    CQuestionImageStore& operator=(const CQuestionImageStore&) = delete;

    // Takes the record; its (lower-cased) name is re-pointed to it when already present.
    void AddImage(std::unique_ptr<CDBImage> image);
    // The picture of the name, compared without regard to ASCII case; null when the question has none or
    // it does not decode. Waits for the worker when it is decoding this very picture.
    QImage FindImage(const std::string& name);
    // The size the picture will have, from its header alone; invalid when FindImage would give null for a
    // reason the header shows.
    QSize ImageSize(const std::string& name) const;
    // Starts decoding, in extraction order, every picture not decoded yet; once at most while images are held.
    void DecodeAhead();
    // Whether no picture is left to decode (for tests and benchmarks).
    bool DecodedAll() const;
    // Stops the worker (after the picture it is on), then lets go of every record.
    void FreeImages();

    std::map<std::string, CDBImage*> m_mapImages;       // lower-cased name -> latest record
    std::vector<std::unique_ptr<CDBImage>> m_arImages;  // every record, extraction order

private:
    void DecodeRemaining();
    // Decodes the record outside the lock, which the caller holds on entry and on return.
    void DecodeRecord(CDBImage& record, std::unique_lock<std::mutex>& lock);
    void StopDecodingAhead();

    mutable std::mutex m_lock;               // guards the records' content while the worker runs
    std::condition_variable m_decoded;       // a picture left m_inProgress
    std::set<const CDBImage*> m_inProgress;  // being decoded, by the worker or the UI thread
    std::atomic<bool> m_stop { false };
    std::thread m_worker;
};
