#include "dictionary/dictionary_state.h"

// One DictionaryState for the whole run, created on the first call.
DictionaryState& dictionaryState()
{
    static DictionaryState state;
    return state;
}
