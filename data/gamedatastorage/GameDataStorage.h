#pragma once

/* The native static-data store: the C interface the client calls.
 *
 * A table file is opened by its full path and answered through a handle
 * (0: none). Single-row functions write the selected row's record from the
 * first byte of the caller's buffer and return its length (0: no row, also
 * when the record would not fit). Begin_ functions open the library's one
 * cursor, dropping any open one, and return the number of rows that
 * GetQueryResult then delivers one by one; EndQuery ends it. Handle 0 and
 * handles the store did not issue answer "nothing found".
 *
 * The query functions of every table are generated from the table schemas
 * (data/GameDataStorageQueries.h). Main thread only. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the store is ready to open files; any other value is an error code. */
int32_t InitializeDataStorages(void);
/* The handle of the opened file, 0 when it cannot be opened. */
int64_t OpenDataStroage(const char* filename);
void CloseDataStorage(int64_t Handle);
int32_t CleanupDataStorages(void);
/* Bytes of memory the store holds, capped at INT32_MAX. */
int32_t GetUsingMemory(void);
int32_t GetQueryResult(uint8_t* result, int32_t max_result_buffer_size);
void EndQuery(void);

/* Row classes that no table file holds (no caller in the client). */
int32_t Find_GameTutorialData(int64_t Handle, int32_t key, uint8_t* result, int32_t max_result_buffer_size);

#ifdef __cplusplus
}
#endif

#include "data/GameDataStorageQueries.h"
