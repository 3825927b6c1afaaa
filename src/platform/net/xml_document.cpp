#include "platform/net/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>

#include "platform/net/xml_document_type_refusal.h"

namespace {

constexpr int kParseFailed = -1;

std::string messageOf(const xmlError* error) {
  if (!error || !error->message) return "not well-formed XML";
  std::string message = error->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return "XML error at line " + std::to_string(error->line) + ": " + message;
}

// Why the parse in progress was refused, if it was; the context's _private
// field points at it while the document is read.
using Refusal = std::optional<std::string>;

// Stops the parse at the document type declaration (see
// xml_document_type_refusal.h). It replaces the handler that would make the
// document's DTD, so nothing of the declaration is kept.
void refuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  auto* refusal = static_cast<Refusal*>(parser->_private);
  if (refusal && !*refusal) {
    *refusal = "XML error at line " + std::to_string(xmlSAX2GetLineNumber(context)) + ": " + xml::kDocumentTypeRefusal;
  }
  parser->wellFormed = 0;
  xmlStopParser(parser);
}

}  // namespace

HttpResult<XmlDocument> XmlDocument::parse(const std::string& utf8) { return parse(utf8.data(), utf8.size()); }

HttpResult<XmlDocument> XmlDocument::parse(const char* bytes, std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    return HttpResult<XmlDocument>::failure({kParseFailed, "the XML document is too large"});
  }
  xmlInitParser();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return HttpResult<XmlDocument>::failure({kParseFailed, "out of memory"});
  // The bytes are always UTF-8: the caller has decoded the answer's text
  // already. Following the document's own encoding declaration here would
  // decode it a second time and garble every non-ASCII character.
  // Blank text nodes dropped, CDATA as text; no network, and neither the
  // external DTD nor external entities are loaded (no DTDLOAD, no NOENT).
  // Messages go to the returned error, not to standard error. A document
  // with a document type is refused.
  Refusal refusal;
  context->_private = &refusal;
  context->sax->internalSubset = &refuseDocumentType;
  const int options = XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr document = xmlCtxtReadMemory(context, bytes, static_cast<int>(size), nullptr, "UTF-8", options);
  if (refusal) {
    if (document) xmlFreeDoc(document);
    xmlFreeParserCtxt(context);
    return HttpResult<XmlDocument>::failure({kParseFailed, *refusal});
  }
  if (!document) {
    const std::string message = messageOf(xmlCtxtGetLastError(context));
    xmlFreeParserCtxt(context);
    return HttpResult<XmlDocument>::failure({kParseFailed, message});
  }
  xmlFreeParserCtxt(context);
  return HttpResult<XmlDocument>::success(XmlDocument(std::shared_ptr<_xmlDoc>(document, xmlFreeDoc)));
}

std::optional<XmlNode> XmlDocument::root() const {
  xmlNodePtr root = xmlDocGetRootElement(document_.get());
  if (!root) return std::nullopt;
  return XmlNode(document_, root);
}
