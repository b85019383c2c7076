#pragma once

#include "shell/Language.h"

namespace shell::texts {

// The back buttons' label on every screen that has one: « and a space first.
inline constexpr Localized kBack{{"« Atrás", "« Retour", "« Zurück", "« Indietro", "« Voltar", "« Back"}};

}  // namespace shell::texts
