/*
 * Connects a behaviour to the engine: each accessor looks its service up through engine_ at the
 * call, and sequences are started with the behaviour as their owner. engine_ starts null, also in
 * a copy, so none of these may be called from a constructor.
 */
#include "platform/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Engine.h"

namespace platform {

Behaviour::~Behaviour() {
  // A behaviour that never got an engine, such as a fresh clone, has no sequences to stop.
  if (engine_ != nullptr) engine_->sequences().stopOwnedBy(this);
}

std::string Behaviour::typeName() const {
  int status = 0;
  // __cxa_demangle() allocates its result with malloc, so free() must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  const auto colon = name.rfind("::");
  // Skips the two colons: "game::Menu" becomes "Menu".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

Prefs& Behaviour::prefs() const { return engine_->prefs(); }
Log& Behaviour::log() const { return engine_->log(); }
Time& Behaviour::time() const { return engine_->time(); }
Input& Behaviour::input() const { return engine_->input(); }
Screens& Behaviour::screens() const { return engine_->screens(); }
Picture Behaviour::picture(std::string_view name) const { return engine_->resources().picture(name); }

SequenceHandle Behaviour::startSequence(Sequence sequence) {
  return engine_->sequences().start(this, std::move(sequence));
}

void Behaviour::stopSequence(SequenceHandle handle) { engine_->sequences().stop(handle); }

}  // namespace platform
