/*
 * Destroying a chapter frees its knowledge points.
 */
#include "Zhangjie.h"

#include "ZSD.h"

CZhangjie::~CZhangjie()
{
    // A point listed twice would be deleted twice.
    for (CZSD* point : m_arZSD)
        delete point;
}
