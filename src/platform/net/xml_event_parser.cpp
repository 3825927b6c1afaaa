#include "platform/net/xml_event_parser.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>

#include "platform/net/xml_document_type_refusal.h"

namespace xml {

namespace {

std::string str(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

std::string qualifiedName(const xmlChar* prefix, const xmlChar* localName) {
  return prefix ? str(prefix) + ":" + str(localName) : str(localName);
}

}  // namespace

// libxml2 calls these with its parser context; the context's _private field
// points back at the EventParser.
struct EventParser::Callbacks {
  static EventParser* parserOf(void* context) {
    auto* parser = static_cast<EventParser*>(static_cast<xmlParserCtxtPtr>(context)->_private);
    return parser && !parser->stopped_ && parser->delegate_ ? parser : nullptr;
  }

  static void startDocument(void* context) {
    // libxml2's own handler makes the empty document that xmlCtxtReadMemory
    // hands back when the parse ends well-formed, and nothing otherwise:
    // parse() tells a good document from a bad one by it. Without it every
    // document would read as not well-formed. No tree is built into it, as
    // the element and text handlers are ours.
    xmlSAX2StartDocument(context);
    if (auto* p = parserOf(context)) p->delegate_->didStartDocument();
  }

  static void endDocument(void* context) {
    if (auto* p = parserOf(context)) p->delegate_->didEndDocument();
  }

  static void startElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int,
                           const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
    auto* p = parserOf(context);
    if (!p) return;
    Attributes list;
    list.reserve(static_cast<std::size_t>(attributeCount));
    for (int i = 0; i < attributeCount; ++i) {
      const xmlChar** a = attributes + 5 * i;  // local name, prefix, URI, value, end of value
      const auto length = static_cast<int>(a[4] - a[3]);
      std::string value(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(length));
      if (value.find('&') != std::string::npos) {
        // libxml2 leaves character and entity references in attribute values
        // for the tree builder to resolve; resolve them here.
        xmlChar* decoded = xmlStringLenDecodeEntities(static_cast<xmlParserCtxtPtr>(context), a[3], length,
                                                      XML_SUBSTITUTE_REF, 0, 0, 0);
        if (decoded) {
          value = str(decoded);
          xmlFree(decoded);
        }
      }
      list.emplace_back(qualifiedName(a[1], a[0]), std::move(value));
    }
    if ((p = parserOf(context))) p->delegate_->didStartElement(qualifiedName(prefix, localName), list);
  }

  static void endElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar*) {
    if (auto* p = parserOf(context)) p->delegate_->didEndElement(qualifiedName(prefix, localName));
  }

  static void characters(void* context, const xmlChar* text, int length) {
    if (auto* p = parserOf(context)) {
      p->delegate_->foundCharacters(std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)));
    }
  }

  static void error(void* context, xmlErrorPtr error) {
    if (!error || error->level != XML_ERR_FATAL) return;
    std::string message = error->message ? error->message : "not well-formed";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    stop(context, error->code, error->line, error->int2, message);
  }

  // The document type declaration stops the parse (see
  // xml_document_type_refusal.h), before its internal subset is read.
  static void internalSubset(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    stop(context, XML_ERR_USER_STOP, xmlSAX2GetLineNumber(context), xmlSAX2GetColumnNumber(context),
         kDocumentTypeRefusal);
  }

  // Ends the parse with its first error, reported to the delegate once.
  static void stop(void* context, int code, int line, int column, const std::string& message) {
    auto* parserContext = static_cast<xmlParserCtxtPtr>(context);
    auto* parser = static_cast<EventParser*>(parserContext->_private);
    if (!parser || parser->stopped_) return;
    parser->stopped_ = true;
    ParseError parseError{code, line, column,
                          "XML error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                              message};
    parser->error_ = parseError;
    parserContext->wellFormed = 0;
    xmlStopParser(parserContext);
    if (parser->delegate_) parser->delegate_->parseErrorOccurred(parseError);
  }
};

bool EventParser::parse() {
  error_.reset();
  stopped_ = false;
  if (bytes_.size() > static_cast<std::size_t>(INT_MAX)) {
    error_ = ParseError{XML_ERR_NO_MEMORY, 0, 0, "XML error: the document is too large"};
    if (delegate_) delegate_->parseErrorOccurred(*error_);
    return false;
  }
  xmlInitParser();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return false;
  xmlSAXHandler* sax = context->sax;
  sax->startDocument = &Callbacks::startDocument;
  sax->endDocument = &Callbacks::endDocument;
  sax->startElement = nullptr;
  sax->endElement = nullptr;
  sax->startElementNs = &Callbacks::startElement;
  sax->endElementNs = &Callbacks::endElement;
  sax->characters = &Callbacks::characters;
  sax->ignorableWhitespace = &Callbacks::characters;
  sax->cdataBlock = &Callbacks::characters;
  sax->reference = nullptr;  // no tree is built, so references make no nodes
  sax->internalSubset = &Callbacks::internalSubset;
  sax->warning = nullptr;
  sax->error = nullptr;
  sax->fatalError = nullptr;
  sax->serror = &Callbacks::error;
  context->_private = this;
  // UTF-8 whatever the document declares (the text is decoded already); no
  // network, and no document type at all.
  const int options = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr document = xmlCtxtReadMemory(context, bytes_.data(), static_cast<int>(bytes_.size()), nullptr, "UTF-8", options);
  const bool wellFormed = document != nullptr && !error_;
  if (document) xmlFreeDoc(document);
  if (!wellFormed && !error_) {
    // libxml2 gave up without a fatal error reaching us (an empty document).
    const xmlError* last = xmlCtxtGetLastError(context);
    error_ = ParseError{last ? last->code : XML_ERR_DOCUMENT_EMPTY, last ? last->line : 0, last ? last->int2 : 0,
                        "XML error: " + std::string(last && last->message ? last->message : "not well-formed")};
    if (delegate_) delegate_->parseErrorOccurred(*error_);
  }
  xmlFreeParserCtxt(context);
  return wellFormed;
}

}  // namespace xml
