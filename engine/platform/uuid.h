// engine/platform/uuid.h
//
// Version-4 UUID text from 16 random bytes; each platform supplies the bytes.
#pragma once

#include <string>

namespace wrenfield {

// Sets the version and variant bits and writes the lower-case canonical
// form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string formatUuidV4(const unsigned char (&bytes)[16]);

}  // namespace wrenfield
