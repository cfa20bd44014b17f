#pragma once

namespace rolvane {

class Store;
class StoreChoice;

// Opens the register the user's store config names. A server that cannot be reached is named with
// the cause, and the user chooses "再試行" or "このパソコンのデータを開く"; another register is never
// opened without that choice. A server asking for a password it did not find in ~/.pgpass gets one
// typed in, kept only in memory. Closing the question throws the failure: the program does not start.
Store& openChosenStore(StoreChoice& choice);

} // namespace rolvane
