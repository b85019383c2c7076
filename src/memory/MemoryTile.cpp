#include "memory/MemoryTile.h"

#include "memory/MemoryGame.h"
#include "platform/Engine.h"
#include "shell/Keys.h"

namespace memory {

void MemoryTile::start() { game(); }

MemoryGame* MemoryTile::game() {
  // A card can be tapped on the frame it appears, before it has started.
  if (memoryGame == nullptr) memoryGame = engine().tree().findBehaviour<MemoryGame>();
  return memoryGame;
}

void MemoryTile::flip() {
  if (!canFlip_ || element().flag("image visible")) return;
  startSequence(flipTile());
}

platform::Sequence MemoryTile::flipTile() {
  canFlip_ = false;
  element().setFlag("image visible", true);
  // Read at each turn: a change of the setting holds from the next tap.
  const bool animated = prefs().getString(shell::keys::animaciones) == shell::keys::on;
  co_await platform::wait(animated ? 0.7 : 0.2);
  canFlip_ = true;
  if (MemoryGame* memory = game()) memory->tileFlipped(element());
}

}  // namespace memory
