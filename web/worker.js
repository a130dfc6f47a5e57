// The page's worker: Generate runs here, so the page never freezes. It is handed the module's
// factory and answers {id, request} with "progress" messages, then "done" or "failed".
function terrivoxWorkerMain(factory) {
  const ready = factory();
  self.onmessage = async (event) => {
    const { id, request } = event.data;
    try {
      const module = await ready;
      let last = "";
      const result = module.generate({
        ...request,
        // Only changes are posted: a run reports far more often than a bar can show.
        onProgress: (stage, percent, candidate, candidates) => {
          const now = `${stage}|${percent}|${candidate}`;
          if (now === last) return;
          last = now;
          self.postMessage({ id, kind: "progress", stage, percent, candidate, candidates });
        },
      });
      self.postMessage({ id, kind: "done", result });
    } catch (error) {
      self.postMessage({ id, kind: "failed", message: String((error && error.message) || error) });
    }
  };
}
