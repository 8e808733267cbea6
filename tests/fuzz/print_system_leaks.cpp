// What the printing library keeps past ppdClose, which nothing of ours can free, left out of the
// leak check of the targets that open queue PPDs (and of the replay test): a few strings of some
// damaged PPDs, and the names of the sides in the PPD cache it makes for a PPD with a duplex
// option once a standard job attribute is marked (as tests/print_system_leaks.supp says).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_ppdOpen\nleak:_ppdCacheCreateWithPPD\n";
}
