#pragma once
// The XML readers refuse every document that has a document type, at its
// declaration, before anything of it is applied. A document type is how
// outside XML changes what is read without growing: entities expand a few
// kilobytes to gigabytes of text or name a local file, attribute-list
// defaults copy text into every element that does not write the attribute,
// and once an external subset is named an undeclared entity is no longer an
// error but reads as nothing. Entities can be declared nowhere else, so none
// is ever declared either. Nothing we read has a document type; the five
// predefined entities, character references, CDATA, comments and processing
// instructions read as usual.

namespace xml {

// What a refused document's error says.
inline constexpr const char* kDocumentTypeRefusal =
    "the document has a document type; document types are not accepted";

}  // namespace xml
