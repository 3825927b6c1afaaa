/*
 * Copies a node's text out of libxml2, then frees the buffer that libxml2 allocated for it.
 */
#include "platform/net/xml_node.h"

#include <libxml/tree.h>
#include <libxml/xmlmemory.h>

std::optional<std::string> XmlNode::text() const {
  xmlChar* content = xmlNodeGetContent(node_);
  if (!content) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(content));
  xmlFree(content);
  return text;
}
