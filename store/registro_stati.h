#pragma once
// The statuses of one compaction, oldest first, each with the place of the
// row behind it. The store keeps only the last (codice_errore and
// posizione_errore), as the data files' maker reads it; an author's tools
// tell every one, so the reader and the completion record them here too.

#include <cstdint>
#include <optional>
#include <vector>

#include "store/scenario.h"
#include "store/stato_registrato.h"

namespace compattatore {

class registro_stati {
 public:
  // Sets the store's status, and its position where the setter has one, and
  // keeps the record.
  void registra(scenario_senza_profilo& s, int codice,
                std::optional<std::int32_t> posizione = std::nullopt);

  // The place of the status recorded last. Requires one.
  luogo_stato& luogo_ultimo() { return stati_.back().luogo; }
  const luogo_stato& luogo_ultimo() const { return stati_.back().luogo; }
  // The status recorded last, or nothing: what codice_errore and
  // posizione_errore hold, with its place.
  const stato_registrato* ultimo() const { return stati_.empty() ? nullptr : &stati_.back(); }

  const std::vector<stato_registrato>& stati() const { return stati_; }
  bool vuoto() const { return stati_.empty(); }

 private:
  std::vector<stato_registrato> stati_;
};

}  // namespace compattatore
