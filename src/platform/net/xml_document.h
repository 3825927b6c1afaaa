#pragma once
// An XML document read from memory with libxml2. The tree is freed when the
// last XmlDocument or XmlNode that shares it is released.
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_result.h"
#include "platform/net/xml_node.h"

struct _xmlDoc;

class XmlDocument {
 public:
  // Reads a document from UTF-8 bytes. Failure (code -1, with libxml2's
  // message) for bytes that are not well-formed XML. Blank text nodes are
  // dropped and CDATA becomes text. Nothing is fetched while reading: no
  // network, no external DTD. A document with a document type is a failure
  // (see xml_document_type_refusal.h).
  static HttpResult<XmlDocument> parse(const std::string& utf8);

  // The root element; none for a document without one.
  std::optional<XmlNode> root() const;

 private:
  explicit XmlDocument(std::shared_ptr<_xmlDoc> document) : document_(std::move(document)) {}
  static HttpResult<XmlDocument> parse(const char* bytes, std::size_t size);
  std::shared_ptr<_xmlDoc> document_;
};
