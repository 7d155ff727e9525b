// SerialQueue runs asynchronous jobs one after another: each job starts only
// once the job before it has finished, whether that one succeeded or failed.
// A failure reaches only the caller of the failed job; the queue carries on.
// The change log orders its writes with one, the database adapter its
// transactions. Page thread only.

export type Job<T> = () => T | Promise<T>;

export class SerialQueue {
  // Settles when the last job queued so far has finished; never rejects.
  private tail: Promise<void> = Promise.resolve();

  run<T>(job: Job<T>): Promise<T> {
    const result = this.tail.then(job);
    this.tail = result.then(
      () => undefined,
      () => undefined,
    );
    return result;
  }
}
