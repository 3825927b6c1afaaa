#pragma once
// The XML readers refuse every document that declares an entity. Entities
// are how a few kilobytes of outside XML expand to gigabytes of text when it
// is read (one entity repeated thousands of times, or entities of entities),
// and how an external entity names a local file. Nothing we read needs them:
// the five predefined entities and character references still read as usual.
#include <string>

namespace xml {

// What a refused document's error says, for the entity declared first:
// "the document declares the entity "a"; entities are not accepted".
// `name` and `type` are as libxml2 gives them to its declaration handler.
std::string entityRefusal(const unsigned char* name, int type);

}  // namespace xml
