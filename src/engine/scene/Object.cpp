/*
 * Turns runtime types into short readable names, which serve as the default description of an
 * object in the log.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/app/Log.h"

namespace quillory {

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc and so goes back through free; a null result falls
  // back to the raw name.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  std::string name = plain ? plain.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // The search stops at the first '<', so a::B<c::D> becomes B<c::D> and not D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportFault(const Object& culprit, const std::exception& error) {
  Log::Fault("{}: {}", culprit.Describe(), error.what());
}

}  // namespace quillory
