/*
 * Hands out one process-wide instance, constructed on the first call.
 */
#include "net/cookie.h"

Cookie* Cookie::GetSharedInstance()
{
    static Cookie shared;
    return &shared;
}
