#pragma once
// The shared image store of a subject: the images of the simulated ribbons, menus, tool bars and dialogs
// that many questions share. They stay encoded for the whole run; a lookup decodes through the recent
// shared pictures of CDBImage::DecodeShared, so that a piece many screens and questions show is decoded once rather
// than at every display; a caller that draws into its picture draws into a copy of its own. The decoded
// list keeps every picture handed out until the current question ends.
#include "DBImage.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CSharedImageStore {
public:
    CSharedImageStore() = default;
    virtual ~CSharedImageStore();
    CSharedImageStore(const CSharedImageStore&) = delete;
    CSharedImageStore& operator=(const CSharedImageStore&) = delete;

    // Enters the encoded bytes under the key, lower-cased. A key already present is re-pointed to the new
    // record; the record it pointed to stays owned until the store is destroyed.
    void AddRawImage(const std::string& key, QByteArray bytes);
    // Takes the pictures of a store filled from the archives drawn for dense screens as the dense twins of
    // this store's pictures of the same keys (those without a picture here are left out); the lookups then
    // give a twin in place of its ordinary picture while it decodes to the same logical size. Returns how
    // many it took.
    std::size_t AdoptDenseTwins(CSharedImageStore& dense);

    // Decodes the image of the key (compared without regard to ASCII case) into a new picture, which the
    // decoded list keeps until FreeDecodedImages. A null image when the key is unknown or won't decode. A
    // dense twin that does not decode, or not to its picture's logical size, is let go with a line in the
    // trace, and the ordinary picture shows from then on.
    QImage GetSharedImage(const std::string& key);

    // Decodes the images of the keys that are not among the recent shared pictures yet, several at once on
    // helper threads, so that the lookups that follow find them decoded: a gallery panel's hundred cells
    // would otherwise be decoded one after the other while its frame waits to be shown. Unknown keys are
    // left to the lookups to report. Returns once every one is decoded.
    void PrepareSharedImages(const std::vector<std::string>& keys);

    // The encoded bytes of the keys (compared as lookups compare them) that the store holds, in the keys'
    // order, a dense twin's where the key has one; unknown keys are left out. The bytes are values a worker may hold and decode ahead, whatever
    // becomes of the store meanwhile.
    std::vector<QByteArray> EncodedImages(const std::vector<std::string>& keys) const;

    void FreeDecodedImages();
    void FreeRawImages();

    // Fills a store from the shared archives of the application folder. The archive reader sits above the
    // catalogue, so it installs itself here at start-up; until then nothing is loaded.
    using PFN_LOADCOMMON = void (*)(CSharedImageStore& store);
    static inline PFN_LOADCOMMON s_pfnLoadCommonArchives { nullptr };

    // Told of every lookup that finds no picture (unknown key or bytes that won't decode); for tests.
    static inline void (*s_pfnOnMissingImage)(const std::string& key) { nullptr };
    // Told of every lookup that finds its picture, by the key lower-cased; the course build lists what each
    // frame of a question shows with it.
    static inline void (*s_pfnOnFoundImage)(const std::string& key) { nullptr };

    std::map<std::string, CDBImage*> m_mapRawImages;             // lower-cased key -> latest record
    std::map<std::string, CDBImage*> m_mapDenseImages;           // lower-cased key -> its dense twin
    std::vector<std::unique_ptr<CDBImage>> m_arRawImages;        // every raw record, loading order
    std::vector<std::unique_ptr<CDBImage>> m_arDecodedImages;    // decoded since the last free

private:
    // The dense twin of the key decoded, where it has one that shows as its ordinary picture would; null
    // otherwise, the twin let go when it does not.
    QImage DenseTwinOf(const std::string& lowerKey, const CDBImage& ordinary);
    // The record a lookup of the key decodes: its dense twin, else its own; null for an unknown key.
    const CDBImage* ShownRecord(const std::string& lowerKey) const;
};
