/* The pattern dialect's own engine (lib.rs beside this file, built with
 * cargo into a static library): compiles a pattern exactly as the dialect
 * accepts or refuses it, and finds matches in time linear in the text, with
 * the whole text as the context of a search that starts inside it.
 *
 * Compiled patterns are immutable and may be searched from any number of
 * threads at once. No function throws or aborts; an internal failure of the
 * engine is reported as an error value. */
#ifndef ORVIK_PRIVACY_DIALECT_ENGINE_H
#define ORVIK_PRIVACY_DIALECT_ENGINE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DialectRegex DialectRegex;

/* Compiles `length` bytes of pattern text. On success returns the pattern
 * and sets *message to null. On refusal returns null and sets *message and
 * *message_length to the engine's error text (not NUL-terminated), which the
 * caller releases with orvik_dialect_free_message. */
DialectRegex* orvik_dialect_compile(const char* pattern, size_t length, char** message,
                                    size_t* message_length);
void orvik_dialect_free_message(char* message, size_t message_length);
void orvik_dialect_free(DialectRegex* re);

/* Number of groups, group 0 (the whole match) included. */
size_t orvik_dialect_group_count(const DialectRegex* re);
/* Name of group `index` (not NUL-terminated, valid while `re` lives), or
 * null for an unnamed or missing group. */
const char* orvik_dialect_group_name(const DialectRegex* re, size_t index, size_t* length);

/* First match starting at or after byte `pos`, with the whole text as
 * context. `text` must be valid UTF-8 and `pos` a character boundary.
 * `slots` receives start and end of each group, group 0 first, for as many
 * groups as `slot_count` / 2 holds (SIZE_MAX for a group that did not take
 * part); with two slots or fewer only the whole match is sought, which is
 * faster. Returns 1 on a match, 0 when there is none, -1 when `pos` is not a
 * character boundary inside the text, -2 when the engine failed. */
int orvik_dialect_find(const DialectRegex* re, const char* text, size_t length, size_t pos,
                       size_t* slots, size_t slot_count);

#ifdef __cplusplus
}
#endif

#endif
