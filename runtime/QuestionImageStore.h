#pragma once
// The images of the current question, decoded once when its archive is extracted and kept until the
// question ends.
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
    // The picture of the name, compared without regard to ASCII case; null when the question has none.
    QImage FindImage(const std::string& name) const;
    void FreeImages();

    std::map<std::string, CDBImage*> m_mapImages;       // lower-cased name -> latest record
    std::vector<std::unique_ptr<CDBImage>> m_arImages;  // every record, extraction order
};
