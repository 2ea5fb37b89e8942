#pragma once
// The images of the current question, kept until the question ends. They come in encoded, as the archive
// holds them, and each is decoded on its first lookup: opening a question decodes only what its first frame
// shows. From then on the picture is kept as a value.
#include "DBImage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CQuestionImageStore {
public:
    CQuestionImageStore() = default;
    virtual ~CQuestionImageStore() = default;
    CQuestionImageStore(const CQuestionImageStore&) = delete;
    CQuestionImageStore& operator=(const CQuestionImageStore&) = delete;

    // Takes the record; its (lower-cased) name is re-pointed to it when already present.
    void AddImage(std::unique_ptr<CDBImage> image);
    // The picture of the name, compared without regard to ASCII case; null when the question has none or
    // it does not decode.
    QImage FindImage(const std::string& name);
    // The size the picture will have, from its header alone; invalid when FindImage would give null for a
    // reason the header shows.
    QSize ImageSize(const std::string& name) const;
    void FreeImages();

    std::map<std::string, CDBImage*> m_mapImages;       // lower-cased name -> latest record
    std::vector<std::unique_ptr<CDBImage>> m_arImages;  // every record, extraction order
};
