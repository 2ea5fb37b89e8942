#pragma once
// The images of the current question, kept until the question ends. They come in encoded, as the archive
// holds them. Opening a question decodes only what its first frame shows; the rest are decoded ahead on a
// worker thread, so a frame is usually ready before the learner reaches it, and a frame asked for before
// the worker got to it is decoded on the spot. From then on the picture is kept as a value. The same worker
// then decodes the shared pictures (ribbon items, panels, menus) that the question's later frames show, as
// the archive lists them, into the recent shared pictures, where those frames' lookups find them.
#include "DBImage.h"

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class CQuestionImageStore {
public:
    CQuestionImageStore() = default;
    virtual ~CQuestionImageStore();
    CQuestionImageStore(const CQuestionImageStore&) = delete;
    CQuestionImageStore& operator=(const CQuestionImageStore&) = delete;

    // Takes the record; its (lower-cased) name is re-pointed to it when already present.
    void AddImage(std::unique_ptr<CDBImage> image);
    // Takes the pictures of a store filled from the question's archive drawn for dense screens as the dense
    // twins of this store's pictures of the same names (those without a picture here are left out): FindImage
    // then gives a twin in place of its ordinary picture while it decodes to the same logical size. Before
    // DecodeAhead. Returns how many it took.
    std::size_t AdoptDenseTwins(CQuestionImageStore& dense);
    // The picture of the name, compared without regard to ASCII case; null when the question has none or
    // it does not decode. Waits for the worker when it is decoding this very picture. A dense twin that does
    // not decode, or not to its picture's logical size, is let go with a line in the trace, and the ordinary
    // picture shows from then on.
    QImage FindImage(const std::string& name);
    // The logical size the picture will have, from its header alone; invalid when FindImage would give null
    // for a reason the header shows.
    QSize ImageSize(const std::string& name) const;
    // Starts decoding, in extraction order, every picture not decoded yet, and then the shared pictures
    // `sharedAhead` (their encoded bytes) through CDBImage::DecodeShared, skipping those decoded meanwhile;
    // once at most while images are held. The shared pictures `sharedNow`, those the first frame shows while
    // the worker starts, come first and from the last: the frame asks for them from the first, so the two
    // threads share them out and meet once.
    void DecodeAhead(std::vector<QByteArray> sharedAhead = {}, std::vector<QByteArray> sharedNow = {});
    // Whether no picture is left to decode, the shared ones handed to DecodeAhead included (for tests and
    // benchmarks).
    bool DecodedAll() const;

    // The archive's list of the shared pictures the frames show: a line per picture, its frame number and
    // its key in the shared store, apart by a tab, each picture under the first frame that shows it.
    static constexpr const char* kSharedPicturesList = "pictures.lst";
    void ReadSharedPictureList(std::string_view text);
    // The keys of the list's pictures that the frames from `first` to `last` show first, in their order.
    std::vector<std::string> SharedPicturesOf(int first, int last) const;
    // Stops the worker (after the picture it is on), then lets go of every record.
    void FreeImages();

    std::map<std::string, CDBImage*> m_mapImages;       // lower-cased name -> latest record
    std::vector<std::unique_ptr<CDBImage>> m_arImages;  // every record, extraction order
    std::map<std::string, CDBImage*> m_mapDenseImages;  // lower-cased name -> the dense twin of its latest record

private:
    // The record the worker and the lookups decode in place of `record`: its dense twin where it is the
    // latest of its name and has one, else itself. Under the lock.
    CDBImage& ShownRecord(CDBImage& record) const;
    // Whether the decoded twin shows as its ordinary record would; one that does not is let go (trace line).
    // Under the lock.
    bool KeepsTwin(CDBImage& twin, const CDBImage& ordinary);
    void DecodeRemaining();
    void DecodeSharedNow();
    // Decodes the record outside the lock, which the caller holds on entry and on return.
    void DecodeRecord(CDBImage& record, std::unique_lock<std::mutex>& lock);
    void StopDecodingAhead();

    mutable std::mutex m_lock;               // guards the records' content while the worker runs
    std::condition_variable m_decoded;       // a picture left m_inProgress
    std::set<const CDBImage*> m_inProgress;  // being decoded, by the worker or the UI thread
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_sharedLeft { false };   // the worker has shared pictures still to decode
    std::vector<QByteArray> m_sharedAhead;      // the worker's alone while it runs
    std::vector<QByteArray> m_sharedNow;        // the same
    std::vector<std::pair<int, std::string>> m_sharedPictureList;   // frame, key
    std::vector<std::unique_ptr<CDBImage>> m_arDenseImages;         // every twin adopted
    std::thread m_worker;
};
