#pragma once

#include "domain/records.h"

namespace rolvane {

// The orders in which the store reads its lists (list_queries.h), for putting a changed row where a
// whole read would have put it. Tire numbers compare as the store's NOCASE collation does.
bool storeOrderBefore(const Tire& left, const Tire& right);
bool storeOrderBefore(const MeterRow& left, const MeterRow& right);
bool storeOrderBefore(const InstallationRow& left, const InstallationRow& right);
bool storeOrderBefore(const InspectionRow& left, const InspectionRow& right);
bool storeOrderBefore(const ReplacementRow& left, const ReplacementRow& right);

} // namespace rolvane
