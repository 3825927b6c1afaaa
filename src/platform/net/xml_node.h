#pragma once
// One node of an XmlDocument. It keeps the document's tree alive, so a node
// stays valid after the XmlDocument it came from is gone.
#include <memory>
#include <optional>
#include <string>

struct _xmlDoc;
struct _xmlNode;

class XmlNode {
 public:
  // The text content: all text below the node joined in document order
  // (CDATA included), as UTF-8. None when libxml2 gives no content; an
  // element without text gives "".
  std::optional<std::string> text() const;

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<_xmlDoc> document, _xmlNode* node) : document_(std::move(document)), node_(node) {}
  std::shared_ptr<_xmlDoc> document_;
  _xmlNode* node_;
};
