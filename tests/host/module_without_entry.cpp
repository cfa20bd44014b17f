// A loadable module without the host's entry symbol, for the host tests.
extern "C" __attribute__((visibility("default"))) int rolvane_unrelated_symbol() {
    return 0;
}
