/*
 * Deletes the subject's owned objects; the full headers are included because delete needs the
 * complete types to run their destructors.
 */
#include "KM.h"

#include "Test.h"
#include "Video.h"
#include "Zhangjie.h"

CKM::~CKM()
{
    for (CZhangjie* chapter : m_arZhangjie)
        delete chapter;
    for (CVideo* video : m_arVideos)
        delete video;
    for (CTest* test : m_arTests)
        delete test;
}
