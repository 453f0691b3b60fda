/*
 * Runs an unpack job and publishes its outcome through two atomic flags. The thread started by
 * Start holds a plain pointer to the request, so the destructor joins it: dropping the last
 * reference blocks until the job has ended.
 */
#include "launcher/AsyncUncompressZipRequest.h"

#include <exception>

AsyncUncompressZipRequest::~AsyncUncompressZipRequest() {
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<AsyncUncompressZipRequest> AsyncUncompressZipRequest::Start(std::string zipFilePath,
                                                                            std::string destFilePath, Job job) {
  auto request = std::make_shared<AsyncUncompressZipRequest>();
  request->zipFilePath = std::move(zipFilePath);
  request->destFilePath = std::move(destFilePath);
  AsyncUncompressZipRequest* self = request.get();
  request->thread_ = std::thread([self, job = std::move(job)] { self->RunHere(job); });
  return request;
}

void AsyncUncompressZipRequest::RunHere(const Job& job) {
  complete.exchange(0, std::memory_order_acq_rel);
  error.exchange(0, std::memory_order_acq_rel);
  std::string text;
  bool ok = false;
  try {
    ok = job(&text);
  } catch (const std::exception& e) {
    text = e.what();
  }
  // On success the job's own text is dropped; after a false result or a caught exception it
  // becomes the message.
  message = ok ? "SUCCESSED UNZIP FILE : " + zipFilePath : text;
  if (!ok) error.exchange(1, std::memory_order_acq_rel);
  complete.exchange(1, std::memory_order_acq_rel);
}
