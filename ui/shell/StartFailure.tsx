// Shown instead of the app when the engine cannot start.
export function StartFailure({ message }: { message: string }) {
  return (
    <main className="first-screen">
      <h1 className="first-screen__title">Wrenfield</h1>
      <p className="first-screen__line first-screen__line--error">The engine could not start: {message}</p>
    </main>
  );
}
