/*
 * Words the refusal message for a declared entity, putting "%" before the name of a parameter
 * entity; a null name is shown as empty.
 */
#include "platform/net/xml_entity_refusal.h"

#include <libxml/entities.h>

namespace xml {

std::string entityRefusal(const unsigned char* name, int type) {
  const bool parameter = type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
  const std::string shown = name ? reinterpret_cast<const char*>(name) : "";
  return std::string("the document declares the ") + (parameter ? "parameter entity \"%" : "entity \"") + shown +
         "\"; entities are not accepted";
}

}  // namespace xml
