// Shown instead of the app when the engine cannot start.
export function StartFailure({ message }: { message: string }) {
  return (
    <main className="start-failure">
      <h1 className="start-failure__title">Wrenfield</h1>
      <p className="start-failure__message" role="alert">The engine could not start: {message}</p>
    </main>
  );
}
